/*
 * Keeps an unsigned whole number of any size in 32-bit limbs and uses it as a stack of fields.
 * Push multiplies by the radix and adds the value; Pop divides by the radix and returns the
 * remainder, so fields come off in reverse order and need the radices they were pushed with.
 * Digits and FromDigits are the same two steps with the alphabet's size as the radix. Trim after
 * each change keeps zero as an empty list, which IsZero tests and the loop in Digits needs to end.
 */
#include "maker/CodeNumber.h"

namespace ZedovIrod {

namespace {
constexpr int kLimbBits = 32;
constexpr int kFieldLimbs = 4;

std::vector<uint32_t> LimbsOf(CodeField value) {
    std::vector<uint32_t> out;
    for (int i = 0; i < kFieldLimbs; ++i) {
        out.push_back(static_cast<uint32_t>(value));
        value >>= kLimbBits;
    }
    return out;
}
}  // namespace

void CodeNumber::Trim() {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

// Pushing 5 with radix 10 and then 3 with radix 7 gives 5 * 7 + 3 = 38; Pop(7) returns 3 and
// leaves 5.
void CodeNumber::Push(CodeField value, CodeField radix) {
    const std::vector<uint32_t> r = LimbsOf(radix);
    // Wide enough for the old limbs times a four-limb radix, with one limb to spare for carries.
    std::vector<uint32_t> product(limbs.size() + kFieldLimbs + 1, 0);
    for (size_t i = 0; i < limbs.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < r.size(); ++j) {
            // Cannot overflow: the largest product of two limbs plus two more full limbs is
            // exactly 2^64 - 1.
            const uint64_t t = uint64_t{product[i + j]} + uint64_t{limbs[i]} * r[j] + carry;
            product[i + j] = static_cast<uint32_t>(t);
            carry = t >> kLimbBits;
        }
        for (size_t k = i + r.size(); carry != 0; ++k) {
            const uint64_t t = uint64_t{product[k]} + carry;
            product[k] = static_cast<uint32_t>(t);
            carry = t >> kLimbBits;
        }
    }
    const std::vector<uint32_t> v = LimbsOf(value);
    uint64_t carry = 0;
    for (size_t k = 0; k < product.size(); ++k) {
        const uint64_t t = uint64_t{product[k]} + (k < v.size() ? v[k] : 0) + carry;
        product[k] = static_cast<uint32_t>(t);
        carry = t >> kLimbBits;
    }
    limbs = std::move(product);
    Trim();
}

CodeField CodeNumber::Pop(CodeField radix) {
    // Long division a bit at a time: the remainder stays below the radix, at most 2^126, so shifting
    // it left never overflows.
    CodeField remainder = 0;
    // From the highest limb down, as in written division, with the remainder carried into the next
    // limb and the quotient replacing the limb in place.
    for (size_t i = limbs.size(); i-- > 0;) {
        uint32_t quotient = 0;
        for (int bit = kLimbBits - 1; bit >= 0; --bit) {
            remainder = (remainder << 1) | ((limbs[i] >> bit) & 1u);
            if (remainder >= radix) {
                remainder -= radix;
                quotient |= 1u << bit;
            }
        }
        limbs[i] = quotient;
    }
    Trim();
    return remainder;
}

std::vector<uint8_t> CodeNumber::Bytes() const {
    std::vector<uint8_t> out;
    for (uint32_t limb : limbs)
        for (int shift = 0; shift < kLimbBits; shift += 8) out.push_back(static_cast<uint8_t>(limb >> shift));
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

std::string CodeNumber::Digits(std::string_view alphabet) const {
    // Popping empties the number, so it works on a copy. The lowest digit comes first and is
    // therefore put in at the front.
    CodeNumber rest = *this;
    std::string out;
    while (!rest.IsZero()) out.insert(out.begin(), alphabet[static_cast<size_t>(rest.Pop(alphabet.size()))]);
    return out;
}

Engine::Expected<CodeNumber> CodeNumber::FromDigits(std::string_view digits, std::string_view alphabet) {
    CodeNumber out;
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t d = alphabet.find(digits[i]);
        if (d == std::string_view::npos)
            return Engine::Failure("\"" + std::string(1, digits[i]) + "\" is not a character of a code");
        // A leading zero digit adds nothing to the number, so "038" and "38" would read as the
        // same code. Later zeros count and are accepted.
        if (d == 0 && i == 0)
            return Engine::Failure("a code never starts with \"" + std::string(1, digits[i]) + "\"");
        out.Push(d, alphabet.size());
    }
    return out;
}

}  // namespace ZedovIrod
