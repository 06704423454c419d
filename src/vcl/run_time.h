#pragma once
// The run time under a program: Qt's application, the national settings read once,
// and the application object. Made first in main and kept until the program ends;
// it frees the application object (and with it every form) before Qt goes.

#include <memory>

class QApplication;

namespace vcl {

class TApplication;

class TRunTime {
 public:
  TRunTime(int& argc, char** argv);
  ~TRunTime();
  TRunTime(const TRunTime&) = delete;
  TRunTime& operator=(const TRunTime&) = delete;

 private:
  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<TApplication> application_;
};

}  // namespace vcl
