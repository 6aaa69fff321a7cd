#pragma once
// A square tridiagonal matrix of floats and its solver (the Thomas algorithm, no pivoting).
// A is the sub-diagonal (A[0] unused), B the main diagonal, C the super-diagonal (C[N-1] unused).
#include <string>
#include <vector>

namespace ZedovIrod {

class TriDiagonalMatrixF {
public:
    std::vector<float> A;
    std::vector<float> B;
    std::vector<float> C;

    TriDiagonalMatrixF() = default;
    explicit TriDiagonalMatrixF(int n);  // all zero

    int N() const { return static_cast<int>(A.size()); }

    // Cell (row, col): the three diagonals hold values, every other cell reads 0.
    float operator()(int row, int col) const;
    // Writes a cell of one of the three diagonals; any other cell is an error (std::out_of_range).
    void Set(int row, int col, float value);

    // x with M x = d. Throws std::invalid_argument when d has the wrong size.
    std::vector<float> Solve(const std::vector<float>& d) const;

    // One line per row (each ending in a line break) starting with prefix, cells separated by ", ".
    // fmt is a format suffix as in "{0" + fmt + "}": empty (shortest form), ":F2" / ":N2" (fixed
    // decimals), ":E3" (exponent), ":G5" or a digit pattern such as ":0.00".
    std::string ToDisplayString(const std::string& fmt = "", const std::string& prefix = "") const;
};

}  // namespace ZedovIrod
