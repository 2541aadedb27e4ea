// Leaks one allocation of its own and exits. Run in the sanitizer build with the system libraries'
// leak suppressions, the leak must still be reported: they hide the system's leaks, never ours.
int* volatile kept;

int main() {
    kept = new int[16];
    kept = nullptr;
}
