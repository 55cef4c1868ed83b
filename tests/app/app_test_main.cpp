// The shared layer's tests speak Simplified Chinese unless a test chooses
// another language: the window as it has always been.
#include <gtest/gtest.h>

#include "languages.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const testsupport::TLanguageInUse speaking(TLanguage::kSimplifiedChinese);
  return RUN_ALL_TESTS();
}
