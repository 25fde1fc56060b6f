// Text and number conversions: decimal text for titles and labels, strings for the platform.
#pragma once

#include <cstdint>
#include <string>

namespace display {

std::string I2S(int32_t I);            // shortest decimal form, '-' for negatives
std::string I2S(uint32_t I);           // shortest decimal form of 0 to 4294967295
uint32_t S2I(const std::string& S);    // value := value * 10 + (code - 48) per character
const char* AS2PC(const std::string& S);  // the string's own bytes; "" never gives null
std::string PC2AS(const char* PC);     // bytes before the first NUL; null gives ""

}  // namespace display
