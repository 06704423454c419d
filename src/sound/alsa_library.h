#pragma once
// libasound, loaded when the ALSA output first needs a device rather than linked at
// start: a program that never sounds the sound card never loads it, and one on a
// system without it starts and says why its tone is silent. Loaded once by its
// versioned name and never unloaded; the header gives only the types. It holds the
// few functions the tone uses, the sizes behind the parameter allocations included.

#include <alsa/asoundlib.h>

#include <string>

namespace sound {

struct AlsaLibrary {
  int (*pcm_open)(snd_pcm_t**, const char*, snd_pcm_stream_t, int);
  int (*pcm_close)(snd_pcm_t*);
  size_t (*pcm_hw_params_sizeof)();
  int (*pcm_hw_params_any)(snd_pcm_t*, snd_pcm_hw_params_t*);
  int (*pcm_hw_params_set_rate_resample)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned);
  int (*pcm_hw_params_set_access)(snd_pcm_t*, snd_pcm_hw_params_t*, snd_pcm_access_t);
  int (*pcm_hw_params_set_format)(snd_pcm_t*, snd_pcm_hw_params_t*, snd_pcm_format_t);
  int (*pcm_hw_params_set_channels)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned);
  int (*pcm_hw_params_set_rate)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned, int);
  int (*pcm_hw_params_set_buffer_time_near)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned*, int*);
  int (*pcm_hw_params_set_period_time_near)(snd_pcm_t*, snd_pcm_hw_params_t*, unsigned*, int*);
  int (*pcm_hw_params)(snd_pcm_t*, snd_pcm_hw_params_t*);
  size_t (*pcm_sw_params_sizeof)();
  int (*pcm_sw_params_current)(snd_pcm_t*, snd_pcm_sw_params_t*);
  int (*pcm_sw_params_set_start_threshold)(snd_pcm_t*, snd_pcm_sw_params_t*, snd_pcm_uframes_t);
  int (*pcm_sw_params)(snd_pcm_t*, snd_pcm_sw_params_t*);
  snd_pcm_sframes_t (*pcm_writei)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
  int (*pcm_recover)(snd_pcm_t*, int, int);
  int (*pcm_drop)(snd_pcm_t*);
  int (*pcm_prepare)(snd_pcm_t*);
  const char* (*strerror)(int);
  int (*lib_error_set_handler)(snd_lib_error_handler_t);
  // Lets go of the configuration read at the first open, so that the next open reads
  // it again. Only while no device of the process is open.
  int (*config_update_free_global)();
};

// The library, loaded at the first call; nullptr, with the reason in error, when it
// cannot be had (the reason is the same at every later call). Safe on any thread.
const AlsaLibrary* Alsa(std::string& error);

}  // namespace sound
