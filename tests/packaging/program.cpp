// A program that imports MinGW's C++ runtime, for the import check's test.
#include <iostream>
#include <string>

int main(int argc, char**) {
    std::cout << std::string(static_cast<std::size_t>(argc), 'a');
}
