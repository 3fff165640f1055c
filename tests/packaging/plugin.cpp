// A plugin DLL that imports MinGW's C++ runtime, for the import check's test.
#include <string>

extern "C" __declspec(dllexport) int plugin_size(int n) {
    return static_cast<int>(std::string(static_cast<std::size_t>(n), 'b').size());
}
