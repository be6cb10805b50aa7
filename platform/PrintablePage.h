#pragma once

#include <string>
#include <vector>

namespace quarnell {

// A page taken away from the program: its HTML and the pictures its images name.
struct PrintablePage {
    struct Picture {
        std::string name;  // what the page's image asks for
        std::string png;   // the bytes of a PNG file
    };

    std::string html;
    std::vector<Picture> pictures;
};

}  // namespace quarnell
