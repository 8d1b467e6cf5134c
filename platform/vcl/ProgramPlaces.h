// Where a program lives and where its links lead: its own folder and its web site links, shared
// by the lookup programs and the book viewers.
#pragma once

#include "Forms.h"

// The folder of the running executable, without a trailing separator.
String ProgramFolder();

// Opens "http://" + host + pathAndQuery, run together without separators or encoding, in the
// default web browser with `owner`'s window as owner. A link the shell cannot open is ignored.
void OpenSiteLink(TForm* owner, const String& host, const String& pathAndQuery);
