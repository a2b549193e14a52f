// The whole program of hexwatch_LAYER_alone: it only has to link.
int main() { return 0; }
