object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Tolvery'
  ClientHeight = 677
  ClientWidth = 919
  Font.Height = -13
  Font.Name = '宋体'
  Position = poScreenCenter
  Scaled = False
  OnClose = FormClose
  OnCreate = FormCreate
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 919
    Height = 130
    Align = alTop
    Picture.Resource = 'IMAGE1'
    OnClick = Image1Click
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 130
    Width = 919
    Height = 487
    ActivePage = TabSheet1
    Align = alTop
    object TabSheet1: TTabSheet
      Caption = '信息管理'
      object GroupBox1: TGroupBox
        Left = 0
        Top = 0
        Width = 911
        Height = 457
        Align = alClient
        object searchkeyword: TEdit
          Left = 8
          Top = 14
          Width = 250
          Height = 21
          Text = '请输入搜索关键词'
          OnChange = searchkeywordChange
          OnClick = searchkeywordClick
          OnDblClick = searchkeywordDblClick
        end
        object Button_Search: TButton
          Left = 264
          Top = 12
          Width = 75
          Height = 25
          Caption = '搜索'
          OnClick = Button_SearchClick
        end
        object Button_Refresh: TButton
          Left = 345
          Top = 12
          Width = 75
          Height = 25
          Caption = '刷新'
          OnClick = Button_RefreshClick
        end
        object Button1: TButton
          Left = 426
          Top = 12
          Width = 75
          Height = 25
          Caption = '按分类查看'
          OnClick = Button1Click
        end
        object Button_Get_DBClassName: TButton
          Left = 507
          Top = 12
          Width = 75
          Height = 25
          Caption = '获取分类'
          Visible = False
          OnClick = Button_Get_DBClassNameClick
        end
        object DBGrid1: TDBGrid
          Left = 8
          Top = 44
          Width = 258
          Height = 401
          DataSource = DataSource1
          FixedColor = clScrollBar
          ReadOnly = True
          OnCellClick = DBGrid1CellClick
        end
        object WebBrowser1: TWebBrowser
          Left = 272
          Top = 44
          Width = 625
          Height = 401
        end
        object ListBox_ClassName: TListBox
          Left = 426
          Top = 37
          Width = 121
          Height = 217
          Visible = False
          OnClick = ListBox_ClassNameClick
        end
        object ListBox_Class_ID: TListBox
          Left = 547
          Top = 37
          Width = 121
          Height = 217
          Visible = False
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = '关于我们'
      object GroupBox2: TGroupBox
        Left = 0
        Top = 0
        Width = 911
        Height = 457
        Align = alClient
        object Label1: TLabel
          Left = 24
          Top = 24
          Caption = '软件名称：Tolvery'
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
          Text = '1.3.20200929'
        end
        object Label5: TLabel
          Left = 24
          Top = 84
          Cursor = crHandPoint
          Caption = '官方网站：Corvath @TCM_MAKER_HOST@'
          OnClick = Label5Click
        end
      end
    end
    object TabSheet3: TTabSheet
      Caption = '软件更新'
      object Memo2: TMemo
        Left = 0
        Top = 0
        Width = 911
        Height = 417
        Align = alTop
        ScrollBars = ssVertical
        Lines.Strings = (
            '更新说明:'
            '1.修正了win10兼容问题')
      end
      object Memo1: TMemo
        Left = 0
        Top = 417
        Width = 911
        Height = 40
        Align = alClient
        ScrollBars = ssVertical
      end
    end
  end
  object Button2: TButton
    Left = 674
    Top = 622
    Width = 75
    Height = 25
    Caption = 'Corvath中医'
    OnClick = Button2Click
  end
  object Button_Updata: TButton
    Left = 755
    Top = 622
    Width = 75
    Height = 25
    Caption = '软件升级'
    OnClick = Button_UpdataClick
  end
  object Button_Close: TButton
    Left = 836
    Top = 622
    Width = 75
    Height = 25
    Caption = '退出'
    OnClick = Button_CloseClick
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 654
    Width = 919
    Height = 23
    Panels = <
      item
        Width = 400
      end
      item
        Width = 260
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
  object ADOQuery_GetClassName: TADOQuery
    Connection = ADOConnection1
  end
  object Timer_YanShiGuanBi: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer_YanShiGuanBiTimer
  end
end
