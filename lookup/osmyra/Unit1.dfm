object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Osmyra'
  ClientHeight = 627
  ClientWidth = 619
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
    Width = 619
    Height = 97
    Align = alTop
    Picture.Resource = 'IMAGE1'
    OnClick = Image1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 97
    Width = 619
    Height = 470
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 611
        Height = 440
        Align = alClient
        object searchkeyword: TEdit
          Left = 8
          Top = 9
          Width = 257
          Height = 21
          Text = '请输入搜索关键词'
          OnClick = searchkeywordClick
          OnDblClick = searchkeywordDblClick
          OnEnter = searchkeywordEnter
        end
        object Button_Search: TButton
          Left = 271
          Top = 7
          Width = 75
          Height = 25
          Caption = '搜索'
          OnClick = Button_SearchClick
        end
        object Button_Refresh: TButton
          Left = 352
          Top = 7
          Width = 75
          Height = 25
          Caption = '刷新'
          OnClick = Button_RefreshClick
        end
        object Button_Copy: TButton
          Left = 433
          Top = 7
          Width = 75
          Height = 25
          Caption = '复制'
          OnClick = Button_CopyClick
        end
        object Button_PaiLie: TButton
          Left = 514
          Top = 7
          Width = 75
          Height = 25
          Caption = '排列'
          Visible = False
          OnClick = Button_PaiLieClick
        end
        object DBGrid1: TDBGrid
          Left = 8
          Top = 34
          Width = 594
          Height = 181
          DataSource = DataSource1
          Font.Height = -16
          Font.Name = '宋体'
          OnCellClick = DBGrid1CellClick
        end
        object RichEdit1: TRichEdit
          Left = 8
          Top = 220
          Width = 360
          Height = 214
          Font.Height = -13
          Font.Name = '宋体'
          ReadOnly = True
          ScrollBars = ssVertical
        end
        object GroupBox3: TGroupBox
          Left = 370
          Top = 216
          Width = 236
          Height = 222
          object Image2: TImage
            Left = 2
            Top = 15
            Width = 232
            Height = 205
            Align = alClient
            Center = True
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 611
        Height = 440
        Align = alClient
        object Label1: TLabel
          Left = 24
          Top = 24
          Caption = '软件名称：Osmyra'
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
          Text = '1.03'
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
          Width = 560
          Height = 300
          Lines.Strings = (
            '当前版本更新说明:'
            '1.修正了兼容win10系统的问题'
            '2.重新优化了程序皮肤'
            '')
        end
      end
    end
  end
  object Label6: TLabel
    Left = 8
    Top = 576
    Caption = '所有数据均收集互联网，仅供参考。'
  end
  object Button_Web: TButton
    Left = 374
    Top = 571
    Width = 75
    Height = 25
    Caption = 'Corvath'
    OnClick = Button_WebClick
  end
  object Button_Updata: TButton
    Left = 455
    Top = 571
    Width = 75
    Height = 25
    Caption = '软件升级'
    OnClick = Button_UpdataClick
  end
  object Button_Close: TButton
    Left = 536
    Top = 571
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button_CloseClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 604
    Width = 619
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
