#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The stored layout's text format:
//
//   object Name: TClass
//     Property = value
//     Sub.Property = value
//     object Child: TOtherClass
//       ...
//     end
//   end
//
// Values: integers (-11, $FF), decimals (1.5), strings ('it''s' + 'more' #13#10), identifiers
// (True, clWhite), sets ([akLeft, akTop]), string lists ('one' 'two') and binary data in hex
// ({0A1B...}, may span lines). `//` starts a comment outside strings.
struct TLayoutValue {
    enum Kind { Integer, Float, String, Identifier, Set, StringList, Binary };
    Kind kind = Integer;
    int64_t Int = 0;
    double Real = 0;
    std::string Str;                // String and Identifier
    std::vector<std::string> Items; // Set members and StringList entries
    std::vector<uint8_t> Bytes;     // Binary
    int Line = 0;
};

struct TLayoutProperty {
    std::string Name;
    TLayoutValue Value;
    int Line = 0;
};

struct TLayoutObject {
    std::string Name;
    std::string ClassName;
    int Line = 0;
    std::vector<TLayoutProperty> Properties;
    std::vector<TLayoutObject> Children;
};

// Throws ELayoutError naming the line and the problem.
TLayoutObject ParseLayout(std::string_view text);
