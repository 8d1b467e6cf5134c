object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Fennoch'
  ClientHeight = 598
  ClientWidth = 808
  Color = clBtnFace
  Font.Height = -13
  Font.Name = '宋体'
  Position = poScreenCenter
  OnCreate = FormCreate
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 808
    Height = 72
    Align = alTop
    Picture.Resource = 'IMAGE1'
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 72
    Width = 808
    Height = 473
    ActivePage = TabSheet1
    Align = alTop
    Style = tsButtons
    object TabSheet1: TTabSheet
      Caption = 'Fennoch简介'
      object Memo1: TMemo
        Left = 0
        Top = 0
        Width = 800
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
      Caption = 'Fennoch内容'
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
            '《Fennoch》卷上'
            '《Fennoch》卷中'
            '《Fennoch》卷下')
          OnClick = ListBox1Click
        end
      end
      object GroupBox2: TGroupBox
        Left = 185
        Top = 0
        Width = 615
        Height = 441
        Align = alClient
        object Memo2: TMemo
          Left = 2
          Top = 15
          Width = 611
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
    Width = 808
    Height = 19
    Panels = <
      item
        Width = 50
      end>
  end
  object Button1: TButton
    Left = 709
    Top = 548
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 617
    Top = 548
    Width = 75
    Height = 25
    Caption = '软件更新'
    OnClick = Button2Click
  end
  object Edit_SoftVer: TEdit
    Left = 321
    Top = 552
    Width = 121
    Height = 21
    TabStop = False
    Text = '1.02'
    Visible = False
  end
end
