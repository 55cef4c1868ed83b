// The program's icon, in the sizes desktops ask for.
#pragma once

#include <QIcon>

QIcon AppIcon();
