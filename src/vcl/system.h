#pragma once
// Root class, errors and event types of the platform layer. Nothing here touches Qt;
// this is what the program's own code sees of the run time.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace vcl {

class TObject {
 public:
  virtual ~TObject() = default;
};

// Base of every error the layer raises. The dispatch point shows Message() followed by
// "." in the error box.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  std::string Message() const { return what(); }
};

class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& fileName) : Exception("Cannot open file " + fileName) {}
};

class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

class EOutOfResources : public Exception {
 public:
  explicit EOutOfResources(const std::string& message) : Exception(message) {}
};

// The class-tested conversion: the object as a T, or EInvalidCast.
template <class T>
T* As(TObject* object) {
  auto* result = dynamic_cast<T*>(object);
  if (result == nullptr) {
    throw EInvalidCast();
  }
  return result;
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state as a set of flags.
using TShiftState = std::uint32_t;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

}  // namespace vcl
