// Test entry point: a real QApplication (offscreen or under Xvfb, as the test's
// environment says) and the platform's application object, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "vcl/clock.h"
#include "vcl/forms.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  vcl::ReadTimeSeparator();
  vcl::TApplication application;
  return RUN_ALL_TESTS();
}
