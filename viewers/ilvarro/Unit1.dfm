object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Ilvarro'
  ClientHeight = 598
  ClientWidth = 566
  Color = clBtnFace
  Font.Height = -13
  Font.Name = '宋体'
  Position = poScreenCenter
  OnCreate = FormCreate
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 566
    Height = 72
    Align = alTop
    Picture.Resource = 'IMAGE1'
  end
  object Label1: TLabel
    Left = 16
    Top = 557
    Width = 65
    Height = 13
    Cursor = crHandPoint
    Caption = 'Corvath中医网'
    OnClick = Label1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 72
    Width = 566
    Height = 473
    ActivePage = TabSheet1
    Align = alTop
    Style = tsButtons
    object TabSheet1: TTabSheet
      Caption = 'Ilvarro'
      object Memo1: TMemo
        Left = 0
        Top = 0
        Width = 558
        Height = 441
        Align = alClient
        Font.Height = -16
        Font.Name = '宋体'
        ScrollBars = ssVertical
        WordWrap = False
        Lines.Strings = (
          @INTRO@)
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Ilvarro原文'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 185
        Height = 441
        Align = alLeft
        object ListBox1: TListBox
          Left = 2
          Top = 15
          Width = 181
          Height = 424
          Align = alClient
          Font.Height = -19
          Font.Name = '微软雅黑'
          ItemHeight = 25
          Items.Strings = (
            '补益之剂'
            '发表之剂'
            '攻里之剂'
            '涌吐之剂'
            '和解之剂'
            '表里之剂'
            '消补之剂'
            '理气之剂'
            '理血之剂'
            '祛风之剂'
            '祛寒之剂'
            '祛暑之剂'
            '利湿之剂'
            '润燥之剂'
            '泻火之剂'
            '除痰之剂'
            '收涩之剂'
            '杀虫之剂'
            '痈疡之剂'
            '经产之剂')
          OnClick = ListBox1Click
        end
      end
      object GroupBox2: TGroupBox
        Left = 185
        Top = 0
        Width = 373
        Height = 441
        Align = alClient
        object Memo2: TMemo
          Left = 2
          Top = 15
          Width = 369
          Height = 424
          Align = alClient
          Font.Height = -16
          Font.Name = '微软雅黑'
          ScrollBars = ssVertical
          Lines.Strings = (
            @BOOK@)
        end
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 579
    Width = 566
    Height = 19
    Panels = <
      item
        Width = 50
      end>
  end
  object Button1: TButton
    Left = 483
    Top = 548
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 391
    Top = 548
    Width = 75
    Height = 25
    Caption = '软件更新'
    OnClick = Button2Click
  end
  object Edit_SoftVer: TEdit
    Left = 225
    Top = 552
    Width = 121
    Height = 21
    TabStop = False
    Text = '1.01.20200929'
    Visible = False
  end
end
