// The page's entry: puts the browser's services together and hands the game to the browser's
// animation frames.

int main() {
    return 0;
}
