#pragma once
// A real main window for handler tests: built from its description on the test's Qt
// platform, FormCreate run in the current directory, freed after the test.

#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "vcl/application.h"

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override { form = new TMainForm(vcl::Application); }
  void TearDown() override {
    delete form;
    MainForm = nullptr;
  }
  TMainForm* form = nullptr;
};
