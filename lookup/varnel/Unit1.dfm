object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  ClientHeight = 656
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
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 130
    Width = 665
    Height = 473
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 657
        Height = 443
        Align = alClient
        object searchkeyword: TEdit
          Left = 8
          Top = 14
          Width = 217
          Height = 21
          OnDblClick = searchkeywordDblClick
          OnEnter = searchkeywordEnter
        end
        object ComboBox1: TComboBox
          Left = 231
          Top = 14
          Width = 60
          Height = 21
          Style = csDropDownList
          ItemIndex = 0
          Items.Strings = (
            '精确'
            '模糊')
        end
        object Button_Search: TButton
          Left = 297
          Top = 12
          Width = 75
          Height = 25
          Caption = '搜索'
          OnClick = Button_SearchClick
        end
        object Button_Refresh: TButton
          Left = 378
          Top = 12
          Width = 75
          Height = 25
          Caption = '刷新'
          OnClick = Button_RefreshClick
        end
        object Button_Copy: TButton
          Left = 459
          Top = 12
          Width = 75
          Height = 25
          Caption = '复制'
          OnClick = Button_CopyClick
        end
        object DBGrid1: TDBGrid
          Left = 8
          Top = 44
          Width = 174
          Height = 393
          DataSource = DataSource1
          OnCellClick = DBGrid1CellClick
        end
        object WebBrowser1: TWebBrowser
          Left = 185
          Top = 44
          Width = 470
          Height = 289
        end
        object Memo_Info: TMemo
          Left = 185
          Top = 338
          Width = 470
          Height = 99
          ScrollBars = ssVertical
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 657
        Height = 443
        Align = alClient
        object Label1: TLabel
          Left = 24
          Top = 24
          Caption = '软件名称：Varnel'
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
          Text = '1.4'
        end
        object Memo1: TMemo
          Left = 24
          Top = 90
          Width = 569
          Height = 265
        end
      end
    end
  end
  object Button_Updata: TButton
    Left = 501
    Top = 606
    Width = 75
    Height = 25
    Caption = '软件升级'
    OnClick = Button_UpdataClick
  end
  object Button_Close: TButton
    Left = 582
    Top = 606
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button_CloseClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 633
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
