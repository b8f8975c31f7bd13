// The smallest C++ program the login check is measured against: it prints one line.
#include <iostream>

int main() {
    std::cout << "No reminders today.\n";
    return 0;
}
