// The Windows window's tests, in the window's first language unless a test
// chooses another.
#include <gtest/gtest.h>

#include "languages.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The window as it has always been, unless a test chooses another language.
  const testsupport::TLanguageInUse speaking(TLanguage::kSimplifiedChinese);
  return RUN_ALL_TESTS();
}
