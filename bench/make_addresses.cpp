// bench-addresses: writes a deterministic list of realistic addresses, one
// per line (LF), for timing the page writer.
//
//   bench-addresses [SHAPE] COUNT [SEED] > list.txt
//
// SHAPE is one of the lists people bring besides the everyday one:
//   --letters  COUNT lines of one letter each;
//   --markup   COUNT lines of 20 to 80 characters, every one of & < > ";
//   --long     one line of COUNT bytes: everyday addresses joined by spaces;
//   --chinese  COUNT addresses with Chinese paths and queries, in UTF-8.
//
// The same COUNT and SEED give the same bytes on every machine: the random
// numbers come from our own generator, not from the standard library's
// distributions, whose results differ between implementations.
//
// The mix: about three in four are web addresses (with and without scheme,
// paths, queries, fragments), one in seven is a mail address, one in ten a
// file-transfer address. Lengths run from about 15 to a few hundred bytes;
// roughly one line in nine is longer than 99 bytes (long query strings with
// tracking parameters, deep download paths). ASCII only, but for --chinese.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The source of every choice in the list. Each draw moves the one state on, so an extra draw
// anywhere changes all the choices after it.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : state_(seed) {}

  // splitmix64
  std::uint64_t Next() {
    // Unsigned arithmetic wraps at 64 bits, which the generator relies on. The state keeps only
    // the running sum; the mixing below works on a copy.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (the tiny modulo bias does not matter here).
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }
  // Below(100) gives 0 to 99, so Percent(15) holds for the 15 values 0 to 14. It takes one draw
  // whatever the answer.
  bool Percent(std::uint32_t p) { return Below(100) < p; }

  // The array's size is deduced, so a table can grow without a count to update. Each entry is
  // equally likely; one that is repeated in its table weighs more.
  template <std::size_t N>
  std::string_view Pick(const std::string_view (&items)[N]) {
    return items[Below(static_cast<std::uint32_t>(N))];
  }

 private:
  std::uint64_t state_;
};

constexpr std::string_view kSyllables[] = {
    "bai", "du", "sina", "tao", "bao", "jing", "dong", "wang", "yi", "sou", "hu", "tian",
    "mao", "xin", "hua", "ren", "min", "zhi", "ke", "ji", "xue", "yuan", "pan", "wei",
    "bo", "news", "shop", "tech", "cloud", "data", "mail", "soft", "net", "web", "info",
    "city", "china", "hz", "sh", "bj", "gz", "sz", "star", "sun", "moon", "blue", "red",
    "go", "link", "home", "book", "music", "video", "game", "travel", "food", "auto"};
// Repeats are weights: ".com" fills three of the twenty entries, so it is drawn about 15 times in
// a hundred.
constexpr std::string_view kTopDomains[] = {
    ".com", ".com", ".com", ".cn", ".cn", ".com.cn", ".net", ".net.cn", ".org", ".org.cn",
    ".edu.cn", ".gov.cn", ".info", ".cc", ".tv", ".io", ".de", ".co.uk", ".jp", ".hk"};
constexpr std::string_view kHosts[] = {"www.", "www.", "www.", "", "", "bbs.", "news.",
                                       "m.", "blog.", "shop.", "mail.", "static."};
constexpr std::string_view kPathWords[] = {
    "news", "article", "detail", "index", "list", "products", "item", "p", "view",
    "download", "docs", "help", "about", "blog", "post", "category", "search", "static",
    "images", "user", "profile", "forum", "thread", "html", "2023", "2024", "2025", "en",
    "zh-cn", "channel", "special", "video", "play", "show", "content", "archives", "tag"};
constexpr std::string_view kPageEndings[] = {".html", ".htm", ".shtml", ".php", ".asp",
                                             ".aspx", ".jsp", "/", ""};
constexpr std::string_view kQueryKeys[] = {"id", "page", "q", "wd", "kw", "from", "ref",
                                           "spm", "lang", "tid", "fid", "cat", "sort", "t"};
constexpr std::string_view kTrackingKeys[] = {"utm_source", "utm_medium", "utm_campaign",
                                              "utm_content", "sessionid", "token", "trace_id",
                                              "share_token", "scene", "clickid"};
constexpr std::string_view kValueWords[] = {"home", "mobile", "weibo", "wechat", "email",
                                            "newsletter", "spring_sale", "top", "feed",
                                            "related", "desc", "asc", "zh", "en"};
constexpr std::string_view kUsers[] = {"info", "service", "support", "admin", "webmaster",
                                       "sales", "hr", "contact", "office", "news", "jobs"};
constexpr std::string_view kFileExtensions[] = {".zip", ".tar.gz", ".rar", ".exe", ".iso",
                                                ".pdf", ".txt", ".rpm", ".deb", ".7z"};

class TAddressMaker {
 public:
  explicit TAddressMaker(std::uint64_t seed) : random_(seed) {}

  // A web address whose path and query are Chinese words: a character of
  // the common block (U+4E00 to U+9FA5), each three bytes of UTF-8.
  void MakeChinese(std::string& out) {
    out.append(random_.Percent(50) ? "https://" : "http://");
    out.append(random_.Pick(kHosts));
    Domain(out);
    const int depth = 1 + static_cast<int>(random_.Below(3));
    for (int i = 0; i < depth; ++i) {
      out.push_back('/');
      ChineseWord(out, 2, 6);
    }
    if (random_.Percent(40)) {
      out.append("?q=");
      ChineseWord(out, 2, 8);
    }
  }

  void MakeMarkup(std::string& out) {
    static constexpr char kMarkup[] = {'&', '<', '>', '"'};
    const std::uint32_t length = 20 + random_.Below(61);
    for (std::uint32_t i = 0; i < length; ++i) out.push_back(kMarkup[random_.Below(4)]);
  }

  char Letter() { return static_cast<char>('a' + random_.Below(26)); }

  // Appends one address without a line end, and leaves what `out` already holds. Of the hundred
  // values of `kind`, 0 to 75 give a web address, 76 to 89 a mail address and 90 to 99 a
  // file-transfer address.
  void Make(std::string& out) {
    const std::uint32_t kind = random_.Below(100);
    if (kind < 76) {
      Web(out);
    } else if (kind < 90) {
      Mail(out);
    } else {
      Ftp(out);
    }
  }

 private:
  // Joins syllables, which may repeat, into a made-up name. Both bounds are included: for 1 and 3,
  // Below(3) gives 0 to 2 and the count is 1 to 3. The maximum must not be less than the minimum,
  // or the range handed to Below() would be wrong.
  void Word(std::string& out, int minSyllables, int maxSyllables) {
    const int count = minSyllables + static_cast<int>(random_.Below(
                                         static_cast<std::uint32_t>(maxSyllables - minSyllables + 1)));
    for (int i = 0; i < count; ++i) out.append(random_.Pick(kSyllables));
  }

  void ChineseWord(std::string& out, int minCharacters, int maxCharacters) {
    const int count = minCharacters + static_cast<int>(random_.Below(
                                          static_cast<std::uint32_t>(maxCharacters - minCharacters + 1)));
    for (int i = 0; i < count; ++i) {
      const std::uint32_t code = 0x4E00 + random_.Below(0x9FA6 - 0x4E00);
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  // Draws from 0 to below - 1 and writes no leading zeros, so a limit of 1000 gives one to three
  // digits.
  void Number(std::string& out, std::uint32_t below) { out.append(std::to_string(random_.Below(below))); }

  void Hex(std::string& out, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < digits; ++i) out.push_back(kDigits[random_.Below(16)]);
  }

  void Domain(std::string& out) {
    Word(out, 1, 3);
    // The number follows the name directly, as in "sina42.com".
    if (random_.Percent(15)) Number(out, 1000);
    out.append(random_.Pick(kTopDomains));
  }

  void Web(std::string& out) {
    // One draw settles all three cases: 45 in a hundred http, 47 https, and the remaining 8 no
    // scheme.
    const std::uint32_t scheme = random_.Below(100);
    if (scheme < 45) {
      out.append("http://");
    } else if (scheme < 92) {
      out.append("https://");
    }  // else written without a scheme, as people often do
    out.append(random_.Pick(kHosts));
    Domain(out);
    if (random_.Percent(3)) {
      out.push_back(':');
      Number(out, 9000);
    }
    // Returns before the path, so a home page has no query or fragment either.
    if (random_.Percent(25)) {  // a home page
      if (random_.Percent(50)) out.push_back('/');
      return;
    }
    // One to four folders, each a number or a word.
    const int depth = 1 + static_cast<int>(random_.Below(4));
    for (int i = 0; i < depth; ++i) {
      out.push_back('/');
      if (random_.Percent(30)) {
        Number(out, 100000);
      } else {
        out.append(random_.Pick(kPathWords));
      }
    }
    if (random_.Percent(60)) {
      out.push_back('/');
      if (random_.Percent(50)) {
        Number(out, 10000000);
      } else {
        // 8, 16 or 24 digits, like an identifier in a page's name.
        Hex(out, 8 + 8 * static_cast<int>(random_.Below(3)));
      }
      out.append(random_.Pick(kPageEndings));
    }
    if (random_.Percent(35)) {
      const int params = 1 + static_cast<int>(random_.Below(4));
      for (int i = 0; i < params; ++i) {
        // The first parameter opens the query and the others continue it.
        out.push_back(i == 0 ? '?' : '&');
        out.append(random_.Pick(kQueryKeys)).push_back('=');
        if (random_.Percent(50)) {
          Number(out, 1000000);
        } else {
          out.append(random_.Pick(kValueWords));
        }
      }
      // Stays inside the query's block: a parameter has then already written the "?", and each of
      // these can begin with "&".
      if (random_.Percent(30)) {  // shared links: long tracking parameters
        const int more = 2 + static_cast<int>(random_.Below(5));
        for (int i = 0; i < more; ++i) {
          out.push_back('&');
          out.append(random_.Pick(kTrackingKeys)).push_back('=');
          if (random_.Percent(50)) {
            // 16 to 48 digits. With two to six such parameters, this is where the longest lines
            // come from.
            Hex(out, 16 + static_cast<int>(random_.Below(33)));
          } else {
            out.append(random_.Pick(kValueWords));
          }
        }
      }
    }
    if (random_.Percent(5)) {
      out.push_back('#');
      out.append(random_.Pick(kPathWords));
    }
  }

  void Mail(std::string& out) {
    out.append("mailto:");
    if (random_.Percent(40)) {
      out.append(random_.Pick(kUsers));
    } else {
      Word(out, 1, 3);
      if (random_.Percent(40)) Number(out, 10000);
    }
    out.push_back('@');
    if (random_.Percent(20)) out.append("mail.");
    Domain(out);
    if (random_.Percent(4)) {
      out.append("?subject=");
      out.append(random_.Pick(kValueWords));
      // A space inside an address has to be escaped, and the list holds one address per line.
      out.append("%20");
      Word(out, 2, 4);
    }
  }

  void Ftp(std::string& out) {
    out.append("ftp://");
    if (random_.Percent(15)) {
      out.append("anonymous@");
    }
    out.append("ftp.");
    Domain(out);
    out.append(random_.Percent(50) ? "/pub" : "/download");
    // Zero to five folders below the first one.
    const int depth = static_cast<int>(random_.Below(6));
    for (int i = 0; i < depth; ++i) {
      out.push_back('/');
      if (random_.Percent(40)) {
        // A versioned folder such as "soft-3.42".
        Word(out, 1, 2);
        out.push_back('-');
        Number(out, 10);
        out.push_back('.');
        Number(out, 100);
      } else {
        out.append(random_.Pick(kPathWords));
      }
    }
    // One address in five stops at the folder; the others name a file such as
    // "cloudnet-2.14.7.zip".
    if (random_.Percent(80)) {
      out.push_back('/');
      Word(out, 1, 3);
      out.push_back('-');
      Number(out, 10);
      out.push_back('.');
      Number(out, 20);
      out.push_back('.');
      Number(out, 100);
      out.append(random_.Pick(kFileExtensions));
    }
  }

  TRandom random_;
};

}  // namespace

enum class TShape { kEveryday, kLetters, kMarkup, kLong, kChinese };

bool Put(std::string& block, bool last) {
  if (!last && block.size() < (1 << 20) - 4096) return true;
  if (std::fwrite(block.data(), 1, block.size(), stdout) != block.size()) return false;
  block.clear();
  return true;
}

int main(int argc, char** argv) {
  TShape shape = TShape::kEveryday;
  int first = 1;
  if (argc > 1 && argv[1][0] == '-') {
    const std::string_view word = argv[1];
    if (word == "--letters") {
      shape = TShape::kLetters;
    } else if (word == "--markup") {
      shape = TShape::kMarkup;
    } else if (word == "--long") {
      shape = TShape::kLong;
    } else if (word == "--chinese") {
      shape = TShape::kChinese;
    } else {
      std::fprintf(stderr, "bench-addresses: unknown shape: %s\n", argv[1]);
      return 2;
    }
    first = 2;
  }
  if (argc < first + 1 || argc > first + 2) {
    std::fprintf(stderr, "usage: bench-addresses [--letters|--markup|--long|--chinese] COUNT [SEED] > LIST\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long long count = std::strtoull(argv[first], &end, 10);
  if (*end != '\0') {
    std::fprintf(stderr, "bench-addresses: COUNT must be a number: %s\n", argv[first]);
    return 2;
  }
  std::uint64_t seed = 20261215;
  if (argc == first + 2) {
    seed = std::strtoull(argv[first + 1], &end, 10);
    if (*end != '\0') {
      std::fprintf(stderr, "bench-addresses: SEED must be a number: %s\n", argv[first + 1]);
      return 2;
    }
  }

  TAddressMaker maker(seed);
  std::string block;
  block.reserve(1 << 20);
  if (shape == TShape::kLong) {
    // COUNT bytes in all, the line feed included.
    unsigned long long written = 0;
    std::string address;
    while (written + 1 < count) {
      address.clear();
      maker.Make(address);
      address.push_back(' ');
      const std::size_t take = static_cast<std::size_t>(std::min<unsigned long long>(address.size(), count - 1 - written));
      block.append(address, 0, take);
      written += take;
      if (!Put(block, false)) return 1;
    }
    block.push_back('\n');
  } else {
    for (unsigned long long i = 0; i < count; ++i) {
      switch (shape) {
        case TShape::kLetters: block.push_back(maker.Letter()); break;
        case TShape::kMarkup: maker.MakeMarkup(block); break;
        case TShape::kChinese: maker.MakeChinese(block); break;
        default: maker.Make(block); break;
      }
      block.push_back('\n');
      if (!Put(block, false)) return 1;
    }
  }
  if (!Put(block, true)) return 1;
  return std::fflush(stdout) == 0 ? 0 : 1;
}
