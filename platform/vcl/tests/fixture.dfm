object FixtureForm: TFixtureForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Fixture'
  ClientHeight = 480
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = '宋体'
  Font.Style = []
  Icon.Resource = 'FORMICON'
  OldCreateOrder = False
  Position = poScreenCenter
  Scaled = False
  OnClose = FormClose
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 640
    Height = 30
    Cursor = crHandPoint
    Align = alTop
    Picture.Resource = 'BANNER'
    OnClick = Image1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 30
    Width = 640
    Height = 380
    ActivePage = TabSheet1
    Align = alTop
    Style = tsButtons
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 632
        Height = 349
        Align = alClient
        TabOrder = 0
        object searchkeyword: TEdit
          Left = 8
          Top = 20
          Width = 217
          Height = 21
          TabOrder = 0
          Text = '请输入搜索关键词'
          OnChange = searchkeywordChange
          OnClick = searchkeywordClick
          OnDblClick = searchkeywordDblClick
          OnEnter = searchkeywordEnter
        end
        object ComboBox1: TComboBox
          Left = 230
          Top = 20
          Width = 60
          Height = 21
          Style = csDropDownList
          ItemIndex = 0
          TabOrder = 1
          Text = '精确'
          OnChange = ComboBox1Change
          Items.Strings = (
            '精确'
            '模糊')
        end
        object ComboBox_Class: TComboBox
          Left = 8
          Top = 46
          Width = 89
          Height = 21
          Style = csDropDown
          TabOrder = 2
          Text = '分类查看'
          OnChange = ComboBox_ClassChange
          Items.Strings = (
            '补气'
            '补血'
            '安神')
        end
        object Button_Search: TButton
          Left = 300
          Top = 18
          Width = 75
          Height = 25
          Caption = '搜索'
          TabOrder = 3
          OnClick = Button_SearchClick
        end
        object Button_Hidden: TButton
          Left = 380
          Top = 18
          Width = 75
          Height = 25
          Caption = '排列'
          TabOrder = 4
          Visible = False
          OnClick = Button_HiddenClick
        end
        object Memo_Info: TMemo
          Left = 8
          Top = 72
          Width = 300
          Height = 120
          Font.Height = -16
          Font.Name = '微软雅黑'
          Lines.Strings = (
            'first line'
            '第二行'
            'it''s the ' + 'third'#9'line')
          ScrollBars = ssVertical
          TabOrder = 5
          WordWrap = False
        end
        object RichEdit1: TRichEdit
          Left = 320
          Top = 72
          Width = 300
          Height = 120
          ReadOnly = True
          ScrollBars = ssVertical
          TabOrder = 6
          Zoom = 100
        end
        object ListBox1: TListBox
          Left = 8
          Top = 200
          Width = 121
          Height = 120
          ItemHeight = 19
          Items.Strings = (
            '补益之剂'
            '发表之剂'
            '攻里之剂')
          TabOrder = 7
          OnClick = ListBox1Click
        end
        object Label7: TLabel
          Left = 140
          Top = 200
          Width = 200
          Height = 13
          Cursor = crHelp
          Caption = '所有数据均系搜集整理，仅供参考。'
          Font.Color = clGreen
          OnClick = Label7Click
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      ImageIndex = 1
      object Edit_SoftVer: TEdit
        Left = 100
        Top = 40
        Width = 121
        Height = 21
        BevelKind = bkTile
        BorderStyle = bsNone
        TabOrder = 0
        Text = '1.03'
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 457
    Width = 640
    Height = 23
    Panels = <
      item
        Width = 300
      end
      item
        Text = 'ready'
        Width = 150
      end>
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer1Timer
    Left = 500
    Top = 8
  end
end
