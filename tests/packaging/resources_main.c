/* A program that carries nothing but ex-report.exe's resources, for their test. */
int main(void) {
    return 0;
}
