#include "res.h"

#include <memory>

#include "ResourceStream.h"
#include "Windows.h"

void SaveResourceToFile(const String& resName, const String& resType, const String& filePath) {
  // The stream is freed when this block ends, also when an error leaves it.
  const auto stream = std::make_unique<TResourceStream>(HInstance, resName, resType.c_str());
  stream->SaveToFile(filePath);
}
