// Linked with every object of the model (tests/CMakeLists.txt): builds only if the model needs
// nothing of a toolkit.
int main()
{
    return 0;
}
