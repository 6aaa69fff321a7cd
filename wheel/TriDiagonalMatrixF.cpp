/*
 * Stores a tridiagonal matrix as three equally long vectors indexed by row, and solves linear
 * systems with it in time proportional to its size. Cell access maps a row and column to one of
 * the vectors, and the text output reads through that same access, so cells off the diagonals
 * print as zero. Solve leaves the matrix unchanged and keeps its intermediate values in local
 * vectors.
 */
#include "wheel/TriDiagonalMatrixF.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ZedovIrod {

namespace {

// One cell as "{0" + fmt + "}" would print it, for the format suffixes we use.
std::string FormatCell(float value, const std::string& fmt) {
    std::string pattern = fmt;
    // The colon is optional, so ":F2" and "F2" mean the same, and a lone ":" gives the shortest
    // form.
    if (!pattern.empty() && pattern[0] == ':') pattern.erase(0, 1);
    char buffer[64];
    if (pattern.empty()) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    // Reads the number after the kind letter: "F3" gives 3, while a bare "F" gives the fallback.
    auto digits = [&](int fallback) {
        return pattern.size() > 1 ? std::atoi(pattern.c_str() + 1) : fallback;
    };
    char kind = pattern[0];
    if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
        std::snprintf(buffer, sizeof buffer, "%.*f", digits(2), static_cast<double>(value));
    } else if (kind == 'E' || kind == 'e') {
        std::snprintf(buffer, sizeof buffer, kind == 'E' ? "%.*E" : "%.*e", digits(6),
                      static_cast<double>(value));
    } else if (kind == 'G' || kind == 'g') {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits(7), static_cast<double>(value));
    } else {
        // A digit pattern such as "0.00": as many decimals as the pattern has after its point.
        auto point = pattern.find('.');
        // For "0.00" the point is at index 1 of 4 characters, so 4 - 1 - 1 = 2 decimals; without a
        // point there are none.
        int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    }
    return buffer;
}

}  // namespace

// N() is taken from A alone, so code that resizes these public vectors has to keep all three the
// same length.
TriDiagonalMatrixF::TriDiagonalMatrixF(int n)
    : A(static_cast<size_t>(n)), B(static_cast<size_t>(n)), C(static_cast<size_t>(n)) {}

float TriDiagonalMatrixF::operator()(int row, int col) const {
    auto r = static_cast<size_t>(row);
    if (row < 0 || row >= N()) return 0;
    if (col == row + 1) return C[r];
    if (col == row - 1) return A[r];
    if (col == row) return B[r];
    return 0;
}

void TriDiagonalMatrixF::Set(int row, int col, float value) {
    // Once this check has passed, col is within one of row, which is why the last branch below can
    // only mean the main diagonal.
    if (row < 0 || row >= N() || col < row - 1 || col > row + 1)
        throw std::out_of_range("Only the main, super, and sub diagonals can be set.");
    auto r = static_cast<size_t>(row);
    if (col == row + 1)
        C[r] = value;
    else if (col == row - 1)
        A[r] = value;
    else
        B[r] = value;
}

// Forward elimination, then back substitution. Without row exchanges, B[0] and every later divisor
// must be non-zero. Example: B = {2, 2}, C[0] = 1, A[1] = 1, d = {3, 3} gives cPrime[0] = 0.5 and
// dPrime = {1.5, 1}, so x[1] = 1 and x[0] = 1.5 - 0.5 * 1 = 1.
std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    const size_t n = d.size();
    if (static_cast<int>(n) != N())
        throw std::invalid_argument("The input d is not the same size as this matrix.");
    std::vector<float> x(n);
    // An empty system ends here, because the code below reads element 0 and computes n - 1 on an
    // unsigned value.
    if (n == 0) return x;

    std::vector<float> cPrime(n), dPrime(n);
    cPrime[0] = C[0] / B[0];
    for (size_t i = 1; i < n; ++i) cPrime[i] = C[i] / (B[i] - cPrime[i - 1] * A[i]);
    dPrime[0] = d[0] / B[0];
    for (size_t i = 1; i < n; ++i) dPrime[i] = (d[i] - dPrime[i - 1] * A[i]) / (B[i] - cPrime[i - 1] * A[i]);

    x[n - 1] = dPrime[n - 1];
    // The test decrements i before the body runs, so the first row handled is n - 2 and the loop
    // ends cleanly after row 0; with n = 1 it does not run.
    for (size_t i = n - 1; i-- > 0;) x[i] = dPrime[i] - cPrime[i] * x[i + 1];
    return x;
}

std::string TriDiagonalMatrixF::ToDisplayString(const std::string& fmt, const std::string& prefix) const {
    // Unlike the rows below, this text has no line break at its end.
    if (N() == 0) return prefix + "0x0 Matrix";
    std::string out;
    for (int row = 0; row < N(); ++row) {
        out += prefix;
        for (int col = 0; col < N(); ++col) {
            if (col > 0) out += ", ";
            out += FormatCell((*this)(row, col), fmt);
        }
        out += '\n';
    }
    return out;
}

}  // namespace ZedovIrod
