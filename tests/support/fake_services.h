#pragma once
// Platform services for tests that watch the error box: the services given (those in
// force by default) with the error box recording what it would show. The test keeps the
// record and puts the services in place with vcl::ScopedServices:
//
//   std::vector<ErrorBox> boxes;
//   vcl::ScopedServices scoped{RecordingErrorBoxes(boxes)};

#include <string>
#include <vector>

#include "vcl/services.h"

struct ErrorBox {
  std::string caption;
  std::string message;
  friend bool operator==(const ErrorBox&, const ErrorBox&) = default;
};

inline vcl::PlatformServices RecordingErrorBoxes(std::vector<ErrorBox>& boxes,
                                                 vcl::PlatformServices services = vcl::Services()) {
  services.errorBox = [&boxes](const std::string& caption, const std::string& message) {
    boxes.push_back({caption, message});
  };
  return services;
}

// The same, keeping only each box's message.
inline vcl::PlatformServices RecordingErrorMessages(
    std::vector<std::string>& messages, vcl::PlatformServices services = vcl::Services()) {
  services.errorBox = [&messages](const std::string&, const std::string& message) {
    messages.push_back(message);
  };
  return services;
}
