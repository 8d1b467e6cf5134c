// Prints every table of a Jet file as JSON, as the npm package mdb-reader reads it:
// {"table": {"columns": [...], "rows": [[...], ...]}}, null for NULL.
import MDBReader from "mdb-reader";
import { readFileSync } from "fs";

const reader = new MDBReader(readFileSync(process.argv[2]));
const out = {};
for (const name of reader.getTableNames()) {
  const table = reader.getTable(name);
  const columns = table.getColumnNames();
  out[name] = { columns, rows: table.getData().map((row) => columns.map((c) => row[c])) };
}
process.stdout.write(JSON.stringify(out));
