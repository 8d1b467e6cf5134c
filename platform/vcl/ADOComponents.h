// The non-visual database components in window definitions: TADOConnection, TADOQuery and
// TDataSource with the properties the programs' definitions set:
//
//   object ADOConnection1: TADOConnection      ConnectionString, LoginPrompt, Provider
//   object ADOQuery1: TADOQuery                Connection, CursorType, SQL.Strings
//   object DataSource1: TDataSource            DataSet
//
// Component references (Connection, DataSet) are resolved once every component of the
// definition exists, so their order in the definition does not matter.
#pragma once

// Registers the three classes with the window-definition reader.
void RegisterADOComponents();
