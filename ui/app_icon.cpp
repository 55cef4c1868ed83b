/*
 * Builds one icon from PNG resources, one file per size, 16 to 256 pixels.
 */
#include "app_icon.h"

#include <QString>

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/quorrin-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
