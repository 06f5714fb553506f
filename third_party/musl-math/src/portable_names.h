/* Added for Tervenix: the functions of this folder are compiled under names of
   their own, so that they never stand in for, nor are replaced by, the C
   library's functions of the same name. Included by libm.h after <math.h>. */
#ifndef TVX_PORTABLE_NAMES_H
#define TVX_PORTABLE_NAMES_H

#define hidden

#define exp tvx_musl_exp
#define log tvx_musl_log
#define log10 tvx_musl_log10
#define log1p tvx_musl_log1p
#define pow tvx_musl_pow
#define hypot tvx_musl_hypot
#define erf tvx_musl_erf
#define erfc tvx_musl_erfc
#define asin tvx_musl_asin
#define __lgamma_r tvx_musl_lgamma_r
#define __sin tvx_musl_kernel_sin
#define __cos tvx_musl_kernel_cos
#define __math_oflow tvx_musl_math_oflow
#define __math_uflow tvx_musl_math_uflow
#define __math_xflow tvx_musl_math_xflow
#define __math_invalid tvx_musl_math_invalid
#define __math_divzero tvx_musl_math_divzero
#define __exp_data tvx_musl_exp_data
#define __log_data tvx_musl_log_data
#define __pow_log_data tvx_musl_pow_log_data

/* <math.h> declared these under their usual names, before the renaming. */
double exp(double);
double log(double);
double log10(double);
double log1p(double);
double pow(double, double);
double hypot(double, double);
double erf(double);
double erfc(double);
double asin(double);

#endif
