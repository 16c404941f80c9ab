#pragma once
// libzip, loaded the first time a zip archive is opened instead of with the
// program: most runs open none, and libzip brings libcrypto and libbz2 along,
// whose loading costs a short command-line run about as much as its own work.
#include <zip.h>

#include <string>

struct CZipLibrary {
  decltype(&zip_open) open;
  decltype(&zip_discard) discard;
  decltype(&zip_error_init_with_code) errorInitWithCode;
  decltype(&zip_error_strerror) errorText;
  decltype(&zip_error_fini) errorFini;
  decltype(&zip_get_num_entries) entryCount;
  decltype(&zip_stat_index) statIndex;
  decltype(&zip_fopen_index) openIndex;
  decltype(&zip_fread) read;
  decltype(&zip_fclose) close;
};

// The library's functions, loaded once; null, with why, when it cannot be.
const CZipLibrary* LoadZipLibrary(std::string& why);
