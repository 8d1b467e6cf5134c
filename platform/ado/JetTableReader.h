// The reading child's work: reads a Jet 4.0 file with libmdb and sends every user table, in its
// own column and row order, on the reader's stream, with NULL kept apart from empty text and memo
// text of any length whole. libmdb is not hardened against damaged files, so this runs only in
// the reading child (ReaderProcess), where a crash or an endless loop costs nothing else.
#pragma once

namespace jet {

// Reads the file at `path` and sends its tables on descriptor `fd` (ReaderStream), then the end
// message; on any failure, a failure message with the reason instead. Never throws.
void SendJetFile(const char* path, int fd);

}  // namespace jet
