# Entry point of the 32-bit sample applications: returns 0 at once, which ends the process.
	.text
	.globl	_start
_start:
	xorl	%eax, %eax
	ret
