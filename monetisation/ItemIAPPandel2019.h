#pragma once
// One credit pack of the shop: the store's product id and the credits it grants, as decimal text.
#include <string>

struct ItemIAPPandel2019 {
    std::string kProductId;
    std::string value;
};
