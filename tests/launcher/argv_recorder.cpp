// Stands in for the tray program: writes its arguments, one per line, to $HOLLOWMERE_RECORD.
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const char *path = std::getenv("HOLLOWMERE_RECORD");
    if (!path)
        return 2;
    std::FILE *file = std::fopen(path, "a");
    if (!file)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    std::fputs("--end--\n", file);
    std::fclose(file);
    return 0;
}
