// The character set a file's bytes are in.
#pragma once

namespace files {

// The system's, or Windows-1252, the code page mappers' scripts are written in, for a script the
// system's set cannot read.
enum class Charset { System, Windows1252 };

} // namespace files
