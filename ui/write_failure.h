// What the window tells the user when a page could not be written.
#pragma once

#include <QString>

#include "page_writer.h"

// One sentence in Chinese naming the file and the reason, such as
// "无法写入网页文件“/tmp/a.html”：权限不够。"
QString WriteFailureText(const linkpage::TWriteOutcome& outcome);
