#pragma once
// The registry's converters: one reader and one writer per catalogue row.
#include "paracatalogue.h"

namespace zuconv {

// Reader and writer of row index of zucat::paras(); null outside the catalogue.
zucat::Converter readerAt(int index);
zucat::Converter writerAt(int index);

} // namespace zuconv
