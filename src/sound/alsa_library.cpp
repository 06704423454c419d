/*
 * Loads the ALSA library at run time and fills a table of function pointers from it by name. Alsa
 * does this on its first call and keeps the outcome, good or bad, for the life of the process. An
 * empty error text is the mark of success, so a table lacking even one function is withheld whole.
 */
#include "sound/alsa_library.h"

#include <dlfcn.h>

#include <mutex>

namespace sound {

namespace {

constexpr const char* kSoname = "libasound.so.2";

struct Loaded {
  AlsaLibrary library{};
  std::string error;  // empty when loaded
};

// The cast takes its type from the table's field; dlsym cannot check that it matches the library's
// function. Only the first missing name is kept in the error.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr && error.empty()) {
    error = std::string(kSoname) + " lacks " + name;
  }
  return function != nullptr;
}

// Never unloaded: the sound server's client library it brings in keeps threads of its
// own, and nothing at exit may reach into it.
Loaded Load() {
  Loaded loaded;
  // RTLD_NOW makes an unresolved function symbol fail here instead of at its first call;
  // RTLD_LOCAL keeps the library's symbols out of later lookups by others.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // Read once, because dlerror clears its message when called; it may also return null, which
    // must not reach std::string.
    const char* why = dlerror();
    loaded.error = std::string(kSoname) + " cannot be loaded (is libasound2 installed?): " +
                   (why != nullptr ? why : "unknown error");
    return loaded;
  }
  AlsaLibrary& a = loaded.library;
  std::string& e = loaded.error;
  Resolve(handle, "snd_pcm_open", a.pcm_open, e);
  Resolve(handle, "snd_pcm_close", a.pcm_close, e);
  Resolve(handle, "snd_pcm_hw_params_sizeof", a.pcm_hw_params_sizeof, e);
  Resolve(handle, "snd_pcm_hw_params_any", a.pcm_hw_params_any, e);
  Resolve(handle, "snd_pcm_hw_params_set_rate_resample", a.pcm_hw_params_set_rate_resample, e);
  Resolve(handle, "snd_pcm_hw_params_set_access", a.pcm_hw_params_set_access, e);
  Resolve(handle, "snd_pcm_hw_params_set_format", a.pcm_hw_params_set_format, e);
  Resolve(handle, "snd_pcm_hw_params_set_channels", a.pcm_hw_params_set_channels, e);
  Resolve(handle, "snd_pcm_hw_params_set_rate", a.pcm_hw_params_set_rate, e);
  Resolve(handle, "snd_pcm_hw_params_set_buffer_time_near", a.pcm_hw_params_set_buffer_time_near,
          e);
  Resolve(handle, "snd_pcm_hw_params_set_period_time_near", a.pcm_hw_params_set_period_time_near,
          e);
  Resolve(handle, "snd_pcm_hw_params", a.pcm_hw_params, e);
  Resolve(handle, "snd_pcm_sw_params_sizeof", a.pcm_sw_params_sizeof, e);
  Resolve(handle, "snd_pcm_sw_params_current", a.pcm_sw_params_current, e);
  Resolve(handle, "snd_pcm_sw_params_set_start_threshold", a.pcm_sw_params_set_start_threshold, e);
  Resolve(handle, "snd_pcm_sw_params", a.pcm_sw_params, e);
  Resolve(handle, "snd_pcm_writei", a.pcm_writei, e);
  Resolve(handle, "snd_pcm_recover", a.pcm_recover, e);
  Resolve(handle, "snd_pcm_drop", a.pcm_drop, e);
  Resolve(handle, "snd_pcm_prepare", a.pcm_prepare, e);
  Resolve(handle, "snd_strerror", a.strerror, e);
  Resolve(handle, "snd_lib_error_set_handler", a.lib_error_set_handler, e);
  Resolve(handle, "snd_config_update_free_global", a.config_update_free_global, e);
  return loaded;
}

}  // namespace

// Writes to error only on failure. The returned table is shared and stays valid until the process
// ends.
const AlsaLibrary* Alsa(std::string& error) {
  static std::once_flag once;
  static Loaded* loaded = nullptr;  // never freed, like the library
  // Threads arriving together wait here until Load has finished. A failed load returns normally
  // and so is not tried again.
  std::call_once(once, [] { loaded = new Loaded(Load()); });
  if (!loaded->error.empty()) {
    error = loaded->error;
    return nullptr;
  }
  return &loaded->library;
}

}  // namespace sound
