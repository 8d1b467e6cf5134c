object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Quenlow'
  ClientHeight = 612
  ClientWidth = 665
  Font.Height = -13
  Font.Name = '宋体'
  Icon.Resource = 'FORMICON'
  Position = poScreenCenter
  Scaled = False
  OnClose = FormClose
  OnCreate = FormCreate
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 665
    Height = 130
    Align = alTop
    Picture.Resource = 'IMAGE1'
    OnClick = Image1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 130
    Width = 665
    Height = 424
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 657
        Height = 394
        Align = alClient
        object searchkeyword: TEdit
          Left = 8
          Top = 14
          Width = 200
          Height = 21
          Text = '请输入搜索关键词'
          OnClick = searchkeywordClick
          OnDblClick = searchkeywordDblClick
        end
        object Button_Search: TButton
          Left = 214
          Top = 12
          Width = 75
          Height = 25
          Caption = '搜索'
          OnClick = Button_SearchClick
        end
        object Button_Refresh: TButton
          Left = 295
          Top = 12
          Width = 75
          Height = 25
          Caption = '刷新'
          OnClick = Button_RefreshClick
        end
        object Button_Copy: TButton
          Left = 376
          Top = 12
          Width = 75
          Height = 25
          Caption = '复制'
          OnClick = Button_CopyClick
        end
        object Label9: TLabel
          Left = 8
          Top = 42
          Cursor = crHandPoint
          Caption = '风湿'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label9Click
        end
        object Label10: TLabel
          Left = 48
          Top = 42
          Cursor = crHandPoint
          Caption = '跌打'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label10Click
        end
        object Label11: TLabel
          Left = 88
          Top = 42
          Cursor = crHandPoint
          Caption = '活血'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label11Click
        end
        object Label12: TLabel
          Left = 128
          Top = 42
          Cursor = crHandPoint
          Caption = '阳痿'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label12Click
        end
        object Label13: TLabel
          Left = 168
          Top = 42
          Cursor = crHandPoint
          Caption = '气血'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label13Click
        end
        object Label14: TLabel
          Left = 208
          Top = 42
          Cursor = crHandPoint
          Caption = '清热'
          Font.Color = clGreen
          Font.Height = -13
          Font.Name = '宋体'
          OnClick = Label14Click
        end
        object DBGrid1: TDBGrid
          Left = 8
          Top = 62
          Width = 298
          Height = 294
          DataSource = DataSource1
          OnCellClick = DBGrid1CellClick
        end
        object Memo_Info: TMemo
          Left = 310
          Top = 62
          Width = 345
          Height = 294
          ScrollBars = ssVertical
        end
        object Label7: TLabel
          Left = 310
          Top = 362
          Caption = '所有酒方均系根据民间流传的酒方搜集整理，仅供参考。'
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 657
        Height = 394
        Align = alClient
        object Label1: TLabel
          Left = 24
          Top = 24
          Caption = '软件名称：Quenlow'
        end
        object Label2: TLabel
          Left = 24
          Top = 54
          Caption = '软件版本：'
        end
        object Edit_SoftVer: TEdit
          Left = 96
          Top = 51
          Width = 200
          Height = 19
          BevelKind = bkTile
          BorderStyle = bsNone
          Text = '1.5'
        end
        object Label3: TLabel
          Left = 24
          Top = 84
          Cursor = crHelp
          Caption = '官方网站：Corvath @TCM_MAKER_HOST@'
          OnClick = Label3Click
        end
        object Memo1: TMemo
          Left = 24
          Top = 114
          Width = 480
          Height = 260
          Lines.Strings = (
            '更新说明:'
            '1.优化了皮肤'
            '2.修正了win10不能正常打开的问题'
            '')
        end
      end
    end
  end
  object Button_Web: TButton
    Left = 420
    Top = 559
    Width = 75
    Height = 25
    Caption = '在线版本'
    OnClick = Button_WebClick
  end
  object Button_Updata: TButton
    Left = 501
    Top = 559
    Width = 75
    Height = 25
    Caption = '软件升级'
    OnClick = Button_UpdataClick
  end
  object Button_Close: TButton
    Left = 582
    Top = 559
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button_CloseClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 589
    Width = 665
    Height = 23
    Panels = <
      item
        Width = 300
      end
      item
        Width = 150
      end>
  end
  object ADOConnection1: TADOConnection
    LoginPrompt = False
    Provider = 'Microsoft.Jet.OLEDB.4.0'
  end
  object ADOQuery1: TADOQuery
    Connection = ADOConnection1
    CursorType = ctStatic
    SQL.Strings = (
      'Select * from data')
  end
  object DataSource1: TDataSource
    DataSet = ADOQuery1
  end
end
