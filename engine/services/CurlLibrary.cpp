/*
 * Fills a table of function pointers from libcurl, opened at run time, on the first call to
 * Curl(); later calls return the same table.
 */
#include "engine/services/CurlLibrary.h"

#include "engine/services/SharedLibrary.h"

namespace engine {
namespace {

CurlLibrary Load() {
  const SharedLibrary library("libcurl.so.4", "libcurl4");
  // The braces start every pointer as null; a field added to the struct needs its own Bind line
  // here.
  CurlLibrary curl{};
  library.Bind(curl.global_init, "curl_global_init");
  library.Bind(curl.global_cleanup, "curl_global_cleanup");
  library.Bind(curl.easy_init, "curl_easy_init");
  library.Bind(curl.easy_setopt, "curl_easy_setopt");
  library.Bind(curl.easy_getinfo, "curl_easy_getinfo");
  library.Bind(curl.easy_strerror, "curl_easy_strerror");
  library.Bind(curl.easy_cleanup, "curl_easy_cleanup");
  library.Bind(curl.multi_init, "curl_multi_init");
  library.Bind(curl.multi_add_handle, "curl_multi_add_handle");
  library.Bind(curl.multi_remove_handle, "curl_multi_remove_handle");
  library.Bind(curl.multi_perform, "curl_multi_perform");
  library.Bind(curl.multi_info_read, "curl_multi_info_read");
  library.Bind(curl.multi_poll, "curl_multi_poll");
  library.Bind(curl.multi_wakeup, "curl_multi_wakeup");
  library.Bind(curl.multi_cleanup, "curl_multi_cleanup");
  return curl;
}

}  // namespace

const CurlLibrary& Curl() {
  // If Load throws, the static stays uninitialised and the next call tries again.
  static const CurlLibrary curl = Load();
  return curl;
}

}  // namespace engine
