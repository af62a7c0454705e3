#pragma once
// Program version shown in the about box and the log, and written into parameter files.
inline constexpr char kKeldrovaneVersion[] = "1.0.64.2";
