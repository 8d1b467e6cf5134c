object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Zendrel'
  ClientHeight = 519
  ClientWidth = 846
  Color = clBtnFace
  Font.Height = -13
  Font.Name = '微软雅黑'
  Position = poScreenCenter
  OnCreate = FormCreate
  object PageControl1: TPageControl
    Left = 0
    Top = 0
    Width = 846
    Height = 463
    ActivePage = TabSheet1
    Align = alTop
    Style = tsButtons
    object TabSheet1: TTabSheet
      Caption = 'Zendrel'
      object ListBox1: TListBox
        Left = 0
        Top = 0
        Width = 193
        Height = 426
        Align = alLeft
        ItemHeight = 19
        Items.Strings = (
          @TITLES@)
        OnClick = ListBox1Click
      end
      object WebBrowser1: TWebBrowser
        Left = 199
        Top = 0
        Width = 636
        Height = 430
        OnNewWindow2 = WebBrowser1NewWindow2
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于'
      object Label2: TLabel
        Left = 336
        Top = 160
        Width = 142
        Height = 19
        Caption = '@UPDATE_HOST@'
      end
    end
  end
  object Button1: TButton
    Left = 763
    Top = 469
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 673
    Top = 469
    Width = 75
    Height = 25
    Caption = '软件更新'
    OnClick = Button2Click
  end
  object Edit_SoftVer: TEdit
    Left = 262
    Top = 292
    Width = 121
    Height = 27
    TabStop = False
    Text = '1.02'
    Visible = False
  end
end
