// What the program tells the user, in Chinese, as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "page_writer.h"

// One sentence naming the file and the reason, such as
// "无法写入网页文件“/tmp/a.html”：权限不够。"
std::string WriteFailureText(const linkpage::TWriteOutcome& outcome);

// A page or an address that the shell would not open, with the reason, such as
// "网页文件“/tmp/a”已写好，但无法打开：没有与之关联的程序。" (`written`: a page
// just written) or "无法打开“mailto:a@b.c”：没有与之关联的程序。"
std::string OpenFailureText(const std::string& target, const std::error_code& reason, bool written);

// The caption of the program's message boxes, from the program file's name:
// "Quorrin.exe" and "QUORRIN.EXE" give "Quorrin", the part before the first
// dot with its first character as it is and the rest in lower case.
std::string ApplicationTitle(std::string_view programFileName);

// An exception's message as shown: a full stop added when the message is not
// empty and its last character sorts after ".".
std::string ExceptionText(std::string_view message);
