// jetwrite: turns the JSON source of a sample database into a Jet 4.0 file at build time.
//   jetwrite [--key NAME=KEYTEXT]... <source.json> <out.mdb>
// Cipher names take the build's key texts; a --key gives one another key text.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AnsiCodePage.h"
#include "BuildSettings.h"
#include "DESEncrypt.h"
#include "JsonSource.h"

namespace {

// Exit code 2 marks a bad command line, 1 a failed conversion; the tests tell them apart.
int Usage() {
  std::cerr << "usage: jetwrite [--key NAME=KEYTEXT]... <source.json> <out.mdb>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> keys;
  for (const build_settings::CipherKey& key : build_settings::kCipherKeys) keys[key.name] = key.keyText;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--key") {
      if (++i == argc) return Usage();
      std::string pair = argv[i];
      size_t eq = pair.find('=');
      if (eq == std::string::npos || eq == 0) return Usage();
      keys[pair.substr(0, eq)] = pair.substr(eq + 1);
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return Usage();

  const jet::Encipher encipher = [](const std::string& text, const std::string& key) {
    return DESEncryptHex(StringToAnsi(text), key);
  };
  try {
    std::ifstream in(files[0], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + files[0]);
    std::ostringstream source;
    source << in.rdbuf();
    std::string bytes = jet::WriteDatabase(jet::ReadJsonSource(source.str(), keys, encipher));
    // Written beside the target and renamed, so that a failed run leaves no half file behind.
    std::string temp = files[1] + ".part";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + temp);
    }
    if (std::rename(temp.c_str(), files[1].c_str()) != 0) throw std::runtime_error("cannot write " + files[1]);
  } catch (const std::exception& e) {
    std::cerr << "jetwrite: " << files[0] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
