#pragma once
// The two languages of the program's texts.

namespace velomat {

enum class TextLanguage { Chinese, English };

} // namespace velomat
