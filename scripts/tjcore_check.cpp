// Links the whole core library without Qt Widgets (see CMakeLists.txt); it is built, never run.
int main() { return 0; }
