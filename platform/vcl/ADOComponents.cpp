// Registration of the database components with the window-definition reader.
#include "ADOComponents.h"

#include <map>

#include "ADODB.h"
#include "DfmReader.h"

namespace {

// Turns the identifier in a definition into its enum value. The code relies on Fail not returning
// for an unknown name, since found is then the end of the map and must not be dereferenced.
TCursorType CursorTypeFromName(const TDfmValue& value) {
  static const std::map<String, TCursorType> kNames = {
      {"ctUnspecified", ctUnspecified}, {"ctOpenForwardOnly", ctOpenForwardOnly},
      {"ctKeyset", ctKeyset},           {"ctDynamic", ctDynamic},
      {"ctStatic", ctStatic},
  };
  auto found = kNames.find(value.AsIdent());
  if (found == kNames.end()) value.Fail("unknown cursor type '" + value.AsIdent() + "'");
  return found->second;
}

}  // namespace

void RegisterADOComponents() {
  RegisterComponentClass<TADOConnection>("TADOConnection")
      .Prop("ConnectionString", &TADOConnection::SetConnectionString)
      .Prop("LoginPrompt", &TADOConnection::SetLoginPrompt)
      .Prop("Provider", &TADOConnection::SetProvider);

  // CursorType needs its name looked up first, and SQL.Strings goes into the list the query
  // already holds instead of through a setter, so both use lambdas where the other entries name a
  // member function.
  RegisterComponentClass<TADOQuery>("TADOQuery")
      .Ref("Connection", &TADOQuery::SetConnection)
      .Prop("CursorType",
            [](TADOQuery* query, const TDfmValue& value) { query->SetCursorType(CursorTypeFromName(value)); })
      .Prop("SQL.Strings", [](TADOQuery* query, const TDfmValue& value) { query->SQL()->Assign(value.AsStrings()); });

  RegisterComponentClass<TDataSource>("TDataSource").Ref("DataSet", &TDataSource::SetDataSet);
}
