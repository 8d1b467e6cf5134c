object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Pelvane'
  ClientHeight = 661
  ClientWidth = 543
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
    Width = 543
    Height = 175
    Align = alTop
    Picture.Resource = 'IMAGE1'
    OnClick = Image1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 175
    Width = 543
    Height = 426
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 535
        Height = 396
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
        object DBGrid1: TDBGrid
          Left = 8
          Top = 40
          Width = 520
          Height = 181
          DataSource = DataSource1
          Font.Height = -19
          Font.Name = '宋体'
          OnCellClick = DBGrid1CellClick
        end
        object Label7: TLabel
          Left = 8
          Top = 225
          Caption = '所有数据均系根据Pelvane书籍搜集整理，仅供参考。'
        end
        object Memo_Info: TMemo
          Left = 8
          Top = 241
          Width = 519
          Height = 153
          Font.Height = -14
          Font.Name = '微软雅黑'
          ScrollBars = ssVertical
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 535
        Height = 396
        Align = alClient
        object Image2: TImage
          Left = 8
          Top = 16
          Width = 129
          Height = 185
          Picture.Resource = 'IMAGE2'
        end
        object Label1: TLabel
          Left = 150
          Top = 24
          Caption = '软件名称：Pelvane'
        end
        object Label2: TLabel
          Left = 150
          Top = 54
          Caption = '软件版本：'
        end
        object Edit_SoftVer: TEdit
          Left = 222
          Top = 51
          Width = 200
          Height = 19
          BevelKind = bkTile
          BorderStyle = bsNone
          Text = '1.5.20200923'
        end
        object Label3: TLabel
          Left = 150
          Top = 84
          Cursor = crHelp
          Caption = '官方网站：Corvath @TCM_MAKER_HOST@'
          OnClick = Label3Click
        end
        object Memo1: TMemo
          Left = 150
          Top = 114
          Width = 370
          Height = 260
          Lines.Strings = (
            '更新说明：'
            '1.修正了win10下无法正常打开的错误。'
            '2.优化了程序皮肤。')
        end
      end
    end
  end
  object Button_Web: TButton
    Left = 298
    Top = 606
    Width = 75
    Height = 25
    Caption = 'Corvath'
    OnClick = Button_WebClick
  end
  object Button_Updata: TButton
    Left = 379
    Top = 606
    Width = 75
    Height = 25
    Caption = '软件升级'
    OnClick = Button_UpdataClick
  end
  object Button_Close: TButton
    Left = 460
    Top = 606
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button_CloseClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 638
    Width = 543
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
