#include "assets/ZipLibrary.h"

#include <dlfcn.h>

namespace {
// The soname of the library built against, so of the zip.h it fits, found
// where the dynamic loader finds the program's own libraries.
constexpr const char* kLibzip = LVX_ZIP_SONAME;

struct CLoaded {
  CZipLibrary functions{};
  std::string failure;  // empty when every function was found
};

template <typename Function>
void Resolve(void* library, const char* name, Function& to, std::string& failure) {
  to = reinterpret_cast<Function>(dlsym(library, name));
  if (to == nullptr && failure.empty()) failure = std::string(kLibzip) + " has no " + name;
}

CLoaded Load() {
  CLoaded loaded;
  // Kept loaded to the end, as a linked library would be.
  void* library = dlopen(kLibzip, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    loaded.failure = std::string("the zip library cannot be loaded: ") + (error ? error : kLibzip);
    return loaded;
  }
  CZipLibrary& f = loaded.functions;
  std::string& why = loaded.failure;
  Resolve(library, "zip_open", f.open, why);
  Resolve(library, "zip_discard", f.discard, why);
  Resolve(library, "zip_error_init_with_code", f.errorInitWithCode, why);
  Resolve(library, "zip_error_strerror", f.errorText, why);
  Resolve(library, "zip_error_fini", f.errorFini, why);
  Resolve(library, "zip_get_num_entries", f.entryCount, why);
  Resolve(library, "zip_stat_index", f.statIndex, why);
  Resolve(library, "zip_fopen_index", f.openIndex, why);
  Resolve(library, "zip_fread", f.read, why);
  Resolve(library, "zip_fclose", f.close, why);
  return loaded;
}
}  // namespace

const CZipLibrary* LoadZipLibrary(std::string& why) {
  static const CLoaded loaded = Load();
  if (!loaded.failure.empty()) {
    why = loaded.failure;
    return nullptr;
  }
  return &loaded.functions;
}
